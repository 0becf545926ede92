// Runs GoogleTest inside a QApplication on the offscreen platform, so tests can create
// windows, draw text and read back real pixels without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "TestEnvironment.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir runtimeDir;
  PrepareTestEnvironment(runtimeDir);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}

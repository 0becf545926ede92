// Runs GoogleTest inside a QGuiApplication on the offscreen platform: enough for the
// canvas, which measures and draws text with Qt's font engine but has no widget.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <clocale>

#include "TestEnvironment.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir runtimeDir;
  PrepareTestEnvironment(runtimeDir);
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}

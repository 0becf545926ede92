// Runs the scale tests at QT_SCALE_FACTOR=2, or, given the reference flag and a file,
// draws the scene at scale 1 and writes its surfaces there: width, height and one word per
// pixel for each surface, as native ints and words.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdio>

#include "TestEnvironment.h"
#include "ScaledScene.h"

namespace {

bool WriteReference(const char* path) {
  const auto application = BuildScaledScene();
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  for (const TSurface* surface : SceneSurfaces()) {
    const int size[2] = {surface->Width(), surface->Height()};
    std::fwrite(size, sizeof size, 1, file);
    for (int y = 0; y < surface->Height(); ++y)
      std::fwrite(surface->Row(y), sizeof(std::uint32_t), static_cast<std::size_t>(surface->Width()), file);
  }
  SetModalResponder(nullptr);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool reference = argc == 3 && argv[1] == ReferenceFlag;
  setenv("QT_SCALE_FACTOR", reference ? "1" : "2", 1);
  if (!reference) ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir runtimeDir;
  PrepareTestEnvironment(runtimeDir);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  if (reference) return WriteReference(argv[2]) ? 0 : 1;
  return RUN_ALL_TESTS();
}

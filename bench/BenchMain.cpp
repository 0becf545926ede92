// The benchmark program's entry in place of benchmark_main: the window benchmarks need the
// program's application object and main window on a headless screen, made here the way
// the program's entry point makes them, before any benchmark runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Application.h"
#include "MainWindow.h"
#include "ReportWindow.h"

namespace {

// A fresh directory of mode 0700 for XDG_RUNTIME_DIR, so Qt starts without a warning.
std::string MakeRuntimeDir() {
  std::string path = (std::filesystem::temp_directory_path() / "pzbench-XXXXXX").string();
  return mkdtemp(path.data()) ? path : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // Before the Qt application exists: no display needed, pixels one to one.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  const std::string runtimeDir = MakeRuntimeDir();
  if (!runtimeDir.empty()) setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);

  {
    TApplication application;
    Application->Initialize();  // makes the Qt application
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form2->SetSource(Form1->Filter);
    Form1->Show();
    Application->ProcessMessages();
    benchmark::RunSpecifiedBenchmarks();
  }
  // The application object has destroyed both windows.
  Form1 = nullptr;
  Form2 = nullptr;

  benchmark::Shutdown();
  if (!runtimeDir.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir, ignored);
  }
  return 0;
}

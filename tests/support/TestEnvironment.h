#pragma once
// The environment every test program sets up before it creates its Qt application: the
// offscreen platform unless another is asked for, no desktop scaling, and a private
// runtime directory (Qt insists on one owned by the user with mode 0700).
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

inline void PrepareTestEnvironment(const QTemporaryDir& runtimeDir) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  if (runtimeDir.isValid()) {
    QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
  }
}

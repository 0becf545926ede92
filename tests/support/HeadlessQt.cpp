/*
 * Sets up a window test's environment before its Qt application exists: the offscreen platform
 * unless one is named, high-DPI scaling off, and an owner-only runtime directory.
 */
#include "HeadlessQt.h"

#include <QFile>
#include <cstdlib>

void PrepareHeadlessQt(QTemporaryDir& runtimeDir) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  if (runtimeDir.isValid()) {
    QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
  }
}

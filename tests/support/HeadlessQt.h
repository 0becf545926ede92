#pragma once
// The environment of a window test, set before the QApplication exists: the offscreen
// platform unless one is named, Qt's own high-DPI scaling off as in the program, and a
// private runtime directory (Qt warns without one).
#include <QTemporaryDir>

void PrepareHeadlessQt(QTemporaryDir& runtimeDir);

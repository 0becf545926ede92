/*
 * Counts nested paint events in one global counter that each TPaintScope raises on creation and
 * lowers on destruction.
 */
#include "PaintDepth.h"

namespace {
int paintDepth = 0;
}

int PaintDepth() { return paintDepth; }
TPaintScope::TPaintScope() { ++paintDepth; }
TPaintScope::~TPaintScope() { --paintDepth; }

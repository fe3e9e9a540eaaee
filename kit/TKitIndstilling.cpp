/*
 * Hands the parent to the base; OnChange starts out empty.
 */
#include "kit/TKitIndstilling.h"

TKitIndstilling::TKitIndstilling(QObject* parent) : TPersistent(parent) {}

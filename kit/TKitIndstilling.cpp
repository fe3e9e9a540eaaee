#include "TKitIndstilling.h"

TKitIndstilling::TKitIndstilling(QObject* parent) : TPersistent(parent) {}

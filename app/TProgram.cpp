#include "TProgram.h"

TProgram::TProgram(TMiljoe miljoe) : mainform(std::move(miljoe)) {
  mainform.KendVinduer(&infoform, &strukturform, &infoLittform);
}

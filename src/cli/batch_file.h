#pragma once
// One data file of a batch command in a main window of its own, without a screen
// (checks/headless.h): nothing is shared with the windows of other files, so each
// can live on a thread of its own.
#include "checks/headless.h"

namespace fundolo::batch {

using FileDesk = HeadlessDesk;
using FileWindow = HeadlessForm;
using fundolo::BoxTexts;
using fundolo::OpenFile;
using fundolo::RunSteps;
using fundolo::SheetName;
using fundolo::Step;
using fundolo::StepsOf;
using fundolo::StepsRun;
using fundolo::DataFileProblem;

}  // namespace fundolo::batch

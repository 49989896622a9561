#pragma once
// The subwoofer page bound and shown as its host would.

#include "editors/SWDlg.h"
#include "tests/editors/BandPageHarness.h"

using SubwooferPageHarness = BandPageHarness<CSWDlg>;

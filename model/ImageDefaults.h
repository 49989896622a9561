#pragma once
// Start values of the parameter image and the system records.

// Called once at start-up, before any window exists.
void InitDataModelDefaults();

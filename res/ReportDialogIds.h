#pragma once
// Templates and control ids of the parameter report and its companion window.

// Parameter report.
constexpr unsigned IDD_DATA_VIEW = 102;
constexpr int IDC_REPORT_PRINT = 1366;
constexpr int IDC_REPORT_LIST = 1367;
// Ends the window as OK does; no control of the template has it.
constexpr int IDC_REPORT_CLOSE = 1368;
constexpr int IDC_REPORT_EXPORT = 1369;

// The stored-data window: its template alone.
constexpr unsigned IDD_DATA_MODE = 260;

#pragma once
// Templates, control ids and bitmap ids of the cloud window and its login page.

// The window: a container holding the two pages, and its close button.
constexpr unsigned IDD_CLOUD_WINDOW = 451;
constexpr int IDC_CLOUD_CLOSE = 2282;
constexpr int IDC_CLOUD_CONTAINER = 2283;

// The login page.
constexpr unsigned IDD_CLOUD_LOGIN = 450;
constexpr int IDC_CLOUD_USER = 2279;
constexpr int IDC_CLOUD_PASSWORD = 2280;
constexpr int IDC_CLOUD_LOGIN = 2281;

// The upload page, which the window holds beside the login page.
constexpr unsigned IDD_CLOUD_UPLOAD = 452;

// Bitmaps.
constexpr unsigned IDB_CLOUD_BACKDROP = 393;
constexpr unsigned IDB_CLOUD_LOGIN_PAGE_CN = 396;
constexpr unsigned IDB_CLOUD_LOGIN_PAGE_EN = 444;
constexpr unsigned IDB_CLOUD_LOGIN_CN = 395;
constexpr unsigned IDB_CLOUD_LOGIN_LIT_CN = 394;  // hover and pressed
constexpr unsigned IDB_CLOUD_LOGIN_EN = 439;
constexpr unsigned IDB_CLOUD_LOGIN_LIT_EN = 438;
constexpr unsigned IDB_CLOUD_CLOSE = 409;

#pragma once
// Templates, control ids and bitmap ids of the cloud window and its two pages.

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
constexpr int IDC_UPLOAD_SOUND_NAME = 2284;
constexpr int IDC_UPLOAD_MODEL = 2285;
constexpr int IDC_UPLOAD_CHARGE = 2286;
constexpr int IDC_UPLOAD_SOUND_PATH = 2287;
constexpr int IDC_UPLOAD_ADD_SOUND = 2288;
constexpr int IDC_UPLOAD_PICTURE = 2289;
constexpr int IDC_UPLOAD_ADD_PICTURE = 2290;
constexpr int IDC_UPLOAD_CANCEL = 2291;
constexpr int IDC_UPLOAD_OK = 2292;
constexpr int IDC_UPLOAD_BRAND = 2293;
constexpr int IDC_UPLOAD_MOTORCYCLE = 2294;
constexpr int IDC_UPLOAD_STYLE = 2295;
constexpr int IDC_UPLOAD_DESCRIPTION = 1004;
constexpr int IDC_UPLOAD_PRICE = 1005;
// The tags the list buttons send with each choice.
constexpr int kUploadMotorcycleTag = 3095;
constexpr int kUploadBrandTag = 3096;
constexpr int kUploadModelTag = 3097;
constexpr int kUploadStyleTag = 3098;
constexpr int kUploadChargeTag = 3099;

// Bitmaps.
constexpr unsigned IDB_CLOUD_BACKDROP = 393;
constexpr unsigned IDB_CLOUD_LOGIN_PAGE_CN = 396;
constexpr unsigned IDB_CLOUD_LOGIN_PAGE_EN = 444;
constexpr unsigned IDB_CLOUD_LOGIN_CN = 395;
constexpr unsigned IDB_CLOUD_LOGIN_LIT_CN = 394;  // hover and pressed
constexpr unsigned IDB_CLOUD_LOGIN_EN = 439;
constexpr unsigned IDB_CLOUD_LOGIN_LIT_EN = 438;
constexpr unsigned IDB_CLOUD_CLOSE = 409;
constexpr unsigned IDB_UPLOAD_PAGE_CN = 399;
constexpr unsigned IDB_UPLOAD_PAGE_EN = 447;
constexpr unsigned IDB_UPLOAD_WIDE_LIST = 448;    // model, style, charge
constexpr unsigned IDB_UPLOAD_NARROW_LIST = 449;  // brand, motorcycle
// Upload page buttons: normal, then hover and pressed, per language.
constexpr unsigned IDB_UPLOAD_CANCEL_CN = 392;
constexpr unsigned IDB_UPLOAD_CANCEL_LIT_CN = 391;
constexpr unsigned IDB_UPLOAD_CANCEL_EN = 437;
constexpr unsigned IDB_UPLOAD_CANCEL_LIT_EN = 436;
constexpr unsigned IDB_UPLOAD_OK_CN = 398;
constexpr unsigned IDB_UPLOAD_OK_LIT_CN = 397;
constexpr unsigned IDB_UPLOAD_OK_EN = 446;
constexpr unsigned IDB_UPLOAD_OK_LIT_EN = 445;
constexpr unsigned IDB_UPLOAD_ADD_SOUND_CN = 388;
constexpr unsigned IDB_UPLOAD_ADD_SOUND_LIT_CN = 387;
constexpr unsigned IDB_UPLOAD_ADD_SOUND_EN = 435;
constexpr unsigned IDB_UPLOAD_ADD_SOUND_LIT_EN = 434;
constexpr unsigned IDB_UPLOAD_ADD_PICTURE_CN = 386;
constexpr unsigned IDB_UPLOAD_ADD_PICTURE_LIT_CN = 385;
constexpr unsigned IDB_UPLOAD_ADD_PICTURE_EN = 429;
constexpr unsigned IDB_UPLOAD_ADD_PICTURE_LIT_EN = 419;

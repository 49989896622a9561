#pragma once
// The descriptive header of the preset files: the maker ("qor"), the client
// and the data information, kept as the program's text and written in the
// files' code page.

#include <cJSON.h>

#include <array>

#include "platform/core/CString.h"

constexpr int kCompanyKeyCount = 9;

// The texts of "data_info", in the order of their keys.
enum PresetInfoText {
    INFO_ANDROID_VERSION,
    INFO_CAR_BRAND,
    INFO_CAR_TYPE,
    INFO_EFF_BRIEFING,
    INFO_GROUP_NAME,
    INFO_IOS_VERSION,
    INFO_JSON_VERSION,
    INFO_MACHINE_TYPE,
    INFO_MCU_VERSION,
    INFO_PC_VERSION,
    INFO_UPLOAD_TIME,
    INFO_USER_INFO,
    INFO_USER_MAILBOX,
    INFO_USER_NAME,
    INFO_USER_TEL,
    kInfoTextCount
};

// Its integers; the encryption flag is the kind of its item (0 false, 1 true).
enum PresetInfoNumber { INFO_ENCRYPTION_BOOL, INFO_ENCRYPTION_BYTE, INFO_GROUP_NUM, INFO_HEAD_DATA, kInfoNumberCount };

struct PresetHeader {
    std::array<CString, kCompanyKeyCount> maker;
    std::array<CString, kCompanyKeyCount> client;
    std::array<CString, kInfoTextCount> infoTexts;
    std::array<int, kInfoNumberCount> infoNumbers{};
};

// The client for whom the files are made: written as the client's
// company_brand, and the only one the reader accepts there.
extern const char* const kPresetClientCode;
// The device kind that the files are for.
extern const char* const kPresetMachineType;

PresetHeader DefaultPresetHeader();

// Appends "qor", "client" and "data_info" to root, in that order; false when
// an item cannot be made. The encryption flag is always written false.
bool AddPresetHeader(cJSON* root, const PresetHeader& header);
// Reads the three objects into header; false when one of them, one of their
// keys or a value of the key's kind is missing.
bool ReadPresetHeader(const cJSON* root, PresetHeader& header);
// The client code and the machine type, compared exactly.
bool IsOwnPresetHeader(const PresetHeader& header);

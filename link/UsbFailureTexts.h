#pragma once
// The USB connection failure in both languages. A device that is there but
// may not be opened by this user needs the udev rule, not another cable, so
// that failure says so and names the rule and its install commands, one a
// line so that none is broken where the box wraps.

#include "model/LanguageText.h"

inline constexpr LanguageText kUsbConnectionFailure{
    "连接失败  请检查USB线缆是否插好或重启计算机和设备后再尝试连接!", "Connection failure!"};

inline constexpr LanguageText kUsbPermissionFailure{
    "连接失败  已找到设备，但当前用户没有打开它的权限。\n"
    "请按 README 安装 udev 规则 res/udev/70-dsp-tuner.rules：\n"
    "sudo cp res/udev/70-dsp-tuner.rules /etc/udev/rules.d/\n"
    "sudo udevadm control --reload\n"
    "sudo udevadm trigger --subsystem-match=hidraw\n"
    "然后重新连接。",
    "Connection failure!\n"
    "The device was found, but this user has no permission to open it.\n"
    "Install the udev rule res/udev/70-dsp-tuner.rules as the README says:\n"
    "sudo cp res/udev/70-dsp-tuner.rules /etc/udev/rules.d/\n"
    "sudo udevadm control --reload\n"
    "sudo udevadm trigger --subsystem-match=hidraw\n"
    "then connect again."};

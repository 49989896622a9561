#pragma once
// The time limits and pauses of the link. The program uses the defaults;
// tests shorten them so that a silent device fails within milliseconds.

#include "platform/core/WinTypes.h"

struct LinkTimings {
    // The worker's wait for one of its events.
    DWORD eventWaitMs = 3000;
    // One report handed to the device.
    int reportWriteMs = 20;
    // One reply report.
    int replyReadMs = 2000;
    // A normal exchange without a complete reply for longer than this fails.
    double exchangeLimitS = 3.0;
    // Pause after a report of zeros, while no other report came.
    DWORD zeroReportPauseMs = 10;

    int firmwareWriteMs = 5;
    double firmwareLimitS = 10.0;
    // The wake-up pattern is written for this long, then the loader gets a rest.
    double handshakeS = 1.0;
    DWORD handshakeRestMs = 2000;
    DWORD emptyFirmwareQueueMs = 50;
    // The device restarts into its loader after the enter packet.
    DWORD reopenDelayMs = 3000;
    // Multiplies the per-stage reply limits of the firmware packets.
    double firmwareReplyScale = 1.0;

    // Between pausing the worker and closing the link on a second Connect.
    DWORD disconnectPauseMs = 500;
    // The search for the device coming back for an update.
    DWORD searchRetryMs = 50;
    double searchLimitS = 10.0;
    // The WiFi link's reconnect: pause after closing, pause after connecting.
    DWORD wifiClosePauseMs = 500;
    DWORD wifiSettleMs = 1000;
    int wifiConnectMs = 1000;
};

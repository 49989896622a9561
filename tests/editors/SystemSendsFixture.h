#pragma once
// The system pages' sends against the simulated device, connected and
// online, with every box recorded: what reached the device as system writes.

#include <string>
#include <utility>
#include <vector>

#include "editors/SystemEditFlags.h"
#include "editors/SystemItemSends.h"
#include "editors/SystemSettingSends.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "tests/link/LinkSessionFixture.h"

class SystemSendsTest : public LinkSessionTest {
protected:
    using Write = std::pair<int, std::string>;

    void SetUp() override
    {
        LinkSessionTest::SetUp();
        ASSERT_TRUE(ConnectOnline());
        g_systemEditFlags.fill(0);
        MarkRequests();
    }

    void TearDown() override
    {
        g_systemEditFlags.fill(0);
        g_deviceLocked = 0;
        g_lockPassword = "";
        LinkSessionTest::TearDown();
    }

    // The item and payload of each system write since the mark, once count have arrived.
    std::vector<Write> SystemWrites(size_t count)
    {
        std::vector<Write> writes;
        view.PumpUntil([&] {
            writes = WritesSoFar();
            return writes.size() >= count;
        });
        return writes;
    }

    // Every system write since the mark: a backlight change goes after them
    // as an end marker and is left out.
    std::vector<Write> WritesUpToMarker()
    {
        ChangeBacklight(g_backlight ? 0 : 1, sends);
        std::vector<Write> writes;
        view.PumpUntil([&] {
            writes = WritesSoFar();
            return !writes.empty() && writes.back().first == SYS_OPTION;
        });
        if (!writes.empty())
            writes.pop_back();
        return writes;
    }

    std::vector<int> ItemsUpToMarker()
    {
        std::vector<int> items;
        for (const Write& write : WritesUpToMarker())
            items.push_back(write.first);
        return items;
    }

    void GoOffline()
    {
        session->Disconnect();
        ASSERT_TRUE(view.PumpUntil([this] { return !session->IsConnected(); }));
    }

    CSystemItemSends sends{*session};

private:
    std::vector<Write> WritesSoFar()
    {
        std::vector<Write> writes;
        for (const ReceivedRequest& r : Requests())
            if (r.header.blockType == BLOCK_SYSTEM && r.header.operation == FRAME_OP_WRITE)
                writes.emplace_back(r.header.channel, std::string(r.payload.begin(), r.payload.end()));
        return writes;
    }
};

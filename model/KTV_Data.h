#pragma once
// The whole device: the effect record, the microphone, music and output
// lists with their records, the moves of the whole model to and from the
// parameter image, and the change scheduler that turns the first pending
// change into the frame the link sends next.

#include <memory>

#include "model/DeviceImage.h"
#include "model/Effect_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "model/RecordRoute.h"

class CKTV_MicRoute : public CRecordRoute<CMIC_InData, InputBlock> {};
class CKTV_MusicRoute : public CRecordRoute<CMusic_InData, InputBlock> {};
class CKTV_OutRoute : public CRecordRoute<CKTV_OutData, OutputBlock> {};

class CKTV_Data : public CObject {
    DECLARE_SERIAL(CKTV_Data)
public:
    // Builds every record and puts each output in its own link group.
    CKTV_Data();
    // The link table no longer points at the deleted outputs.
    ~CKTV_Data() override;
    CKTV_Data(const CKTV_Data&) = delete;
    CKTV_Data& operator=(const CKTV_Data&) = delete;
    // The effect record, then the records of each list, back to back.
    void Serialize(CArchive& ar) override;

    // Every output back in a group of its own.
    void InitOutputLinks();

    CEffect_Data* GetEffect() { return &m_effect; }
    // nullptr outside the lists.
    CMIC_InData* GetMic(int index) const { return m_mic.GetRecord(index); }
    CMusic_InData* GetMusic(int index) const { return m_music.GetRecord(index); }
    CKTV_OutData* GetOutput(int index) const { return m_outputs.GetRecord(index); }
    CKTV_MicRoute& GetMicRoute() { return m_mic; }
    CKTV_MusicRoute& GetMusicRoute() { return m_music; }
    CKTV_OutRoute& GetOutRoute() { return m_outputs; }

    // Every record into its block of the live image; queues nothing.
    void PackAll();
    // Applies an image: the inputs and outputs always, the effect only for
    // preset 0 or 10. Each output's crossover is first limited in the image
    // itself: high-pass at most 20000 Hz, low-pass at least 20 Hz.
    void UnpackAll(DeviceImage& image, int preset);
    void ClearAllDirty(int pending);
    void SetGraphRect(const CRect& plot);

    // One frame per call: the listening-position delays, the music input's
    // basic then gate group, then output by output its name, basic,
    // crossover, mix and limiter groups and its first pending band; when
    // nothing is pending, the status poll.
    std::unique_ptr<CSendData> NextPendingFrame();

private:
    CEffect_Data m_effect;
    CKTV_MicRoute m_mic;
    CKTV_MusicRoute m_music;
    CKTV_OutRoute m_outputs;
};

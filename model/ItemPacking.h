#pragma once
// The items that every channel block carries alike: the band records of the
// equaliser and the crossover item of its high-pass and low-pass filter.

struct BandRecord;
struct CrossoverItem;
class CKTVEQ;

// Filter `index` of the set as the device stores it.
void PackBandRecord(BandRecord& record, CKTVEQ& eq, int index);

// The filters' send frequencies, families and slopes (the send frequency, so
// that a frequency still ramping goes out one step at a time).
void PackCrossover(CrossoverItem& item, const CKTVEQ& eq);

// Applies the item to both filters, high-pass first. With byUser the filters
// are marked as by an edit and their send frequency taken at once; either way
// a final ramp step leaves them pending only while their send frequency still
// differs. The frequencies are the item's unsigned values.
void UnpackCrossover(const CrossoverItem& item, CKTVEQ& eq, int byUser);

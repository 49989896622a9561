#pragma once
// One reply of the cloud service: a JSON object whose integer "code" is 0 on
// success. Keys are looked up ignoring the case of letters.

#include <optional>

#include "platform/core/CString.h"

struct cJSON;

class CloudReply {
public:
    explicit CloudReply(const CString& text);
    ~CloudReply();
    CloudReply(const CloudReply&) = delete;
    CloudReply& operator=(const CloudReply&) = delete;

    // The "code"; nothing when the text is no JSON object, or its "code" is
    // missing or no whole number: a code the service did not give as a
    // number says nothing, and above all no success.
    std::optional<int> Code() const;
    bool Succeeded() const { return Code() == 0; }
    // The parsed object, or nullptr; valid while the reply lives.
    const cJSON* Root() const { return m_root; }

private:
    cJSON* m_root = nullptr;
};

// The item's value when it is a number without fraction that fits an int.
std::optional<int> WholeNumber(const cJSON* item);

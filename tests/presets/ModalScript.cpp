#include "tests/presets/ModalScript.h"

ModalScript::ModalScript(ModalAnswerer answerer)
{
    m_previous = SetModalAnswerer([this, answerer](const ModalRequest& request) {
        asked.push_back(request);
        return answerer(request);
    });
}

ModalScript::~ModalScript()
{
    SetModalAnswerer(m_previous);
}

std::vector<ModalKind> ModalScript::Kinds() const
{
    std::vector<ModalKind> kinds;
    for (const ModalRequest& request : asked)
        kinds.push_back(request.kind);
    return kinds;
}

std::vector<CString> ModalScript::BoxTexts() const
{
    std::vector<CString> texts;
    for (const ModalRequest& request : asked)
        if (request.kind == ModalKind::MessageBox)
            texts.push_back(request.text);
    return texts;
}

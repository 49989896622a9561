#include "app/RT6600Doc.h"

IMPLEMENT_DYNCREATE(CRT6600Doc, CDocument)

CRT6600Doc::CRT6600Doc() : m_data(std::make_unique<CKTV_Data>()) {}

CRT6600Doc::~CRT6600Doc() = default;

#pragma once
// The edits and lists of the cloud pages are set in g_fontArial18; each page
// makes its own font once, as its windows come and go with the cloud window.

class CFont;

void CreateCloudFont(CFont& font);

#pragma once
// The toolkit's own texts (file and print dialogs, message-box buttons, edit
// menus) in the program's language: Chinese installs Qt's Chinese
// translations, English removes them. Without the translation file, or
// before the application object exists, the toolkit stays English.

// folder: where qtbase_zh_CN.qm is read from; Qt's translations folder when
// null. A toolkit already in the asked language is left as it is. Returns true
// when the toolkit speaks Chinese afterwards.
bool SetToolkitLanguage(bool chinese, const char* folder = nullptr);

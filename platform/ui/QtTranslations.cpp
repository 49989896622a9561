#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// Owned by the application object, so it goes with it.
QPointer<QTranslator> g_installed;

QString TranslationsFolder(const char* folder)
{
    return folder ? QString::fromUtf8(folder) : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}  // namespace

bool SetToolkitLanguage(bool chinese, const char* folder)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || chinese == !g_installed.isNull())
        return !g_installed.isNull();
    // Deleting the translator takes it out of the application.
    delete g_installed.data();
    if (!chinese)
        return false;
    auto translator = std::make_unique<QTranslator>(application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), TranslationsFolder(folder)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    g_installed = translator.release();
    return true;
}

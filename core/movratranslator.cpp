/*
 * Loads and swaps the translators that put the application's texts into the chosen language.
 * installTranslator() settles the code, takes out the translators of other languages, loads and
 * installs the right one, does the same for Qt's own texts and announces the change last.
 * Translators are created on first use and kept in m_translators for reuse. m_language holds the
 * code settled on, which can differ from the one asked for.
 */
#include "movratranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcTranslator, "movra.translator")

namespace {
const char qtTranslationKey[] = "qt_translation";

// Puts a translator first in Qt's search order, installed once.
void reinstall(QTranslator *translator)
{
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::installTranslator(translator);
}
}

MovraTranslator *MovraTranslator::getInstance()
{
    // As a child of the application object it is deleted with it, and its translators, being its
    // own children, go too.
    static MovraTranslator *instance = new MovraTranslator(QCoreApplication::instance());
    return instance;
}

MovraTranslator::MovraTranslator(QObject *parent)
    : QObject(parent)
{
}

QString MovraTranslator::languageDirectory()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

QStringList MovraTranslator::supportLanguageList()
{
    return {QStringLiteral("zh_CN"), QStringLiteral("en"), QStringLiteral("zh_HK"), QStringLiteral("zh_TW")};
}

bool MovraTranslator::isSimpleCN(const QString &strName) const
{
    return strName.compare(QLatin1String("zh_CN"), Qt::CaseInsensitive) == 0;
}

bool MovraTranslator::isTraditionCN(const QString &strName) const
{
    return strName.compare(QLatin1String("zh_TW"), Qt::CaseInsensitive) == 0
           || strName.compare(QLatin1String("zh_HK"), Qt::CaseInsensitive) == 0;
}

QString MovraTranslator::getTsFilePath(const QString &code)
{
    const QString dir = languageDirectory();
    const bool traditional = code.compare(QLatin1String("zh_TW"), Qt::CaseInsensitive) == 0
                             || code.compare(QLatin1String("zh_HK"), Qt::CaseInsensitive) == 0;
    // Both traditional codes share one file: zh_HK gives movra_zh_TW, zh_CN gives movra_zh_CN.
    // QTranslator::load() adds the .qm suffix itself.
    return dir + (traditional ? QStringLiteral("/movra_zh_TW") : QStringLiteral("/movra_") + code);
}

QTranslator *MovraTranslator::translator(const QString &key)
{
    // A reference into the hash: a new key starts as a null pointer, and assigning t fills the
    // entry.
    QTranslator *&t = m_translators[key];
    if (!t)
        t = new QTranslator(this);
    return t;
}

void MovraTranslator::installTranslator(const QString &strName)
{
    qCDebug(lcTranslator) << "installTranslator" << "Install language: " << strName;
    QString code = strName;
    if (!supportLanguageList().contains(code)) {
        code = QStringLiteral("en");
        qCDebug(lcTranslator) << "Language " << strName << " not support, user " << code << " as default";
    }

    // Only one language is installed at a time: English translates nothing,
    // so a Chinese translator left behind would still answer every text.
    for (auto it = m_translators.cbegin(); it != m_translators.cend(); ++it) {
        // Qt's own entry stays, as it follows the system's locale and not code.
        if (it.key() != code && it.key() != QLatin1String(qtTranslationKey))
            QCoreApplication::removeTranslator(it.value());
    }
    QTranslator *app = translator(code);
    qCDebug(lcTranslator) << "installTranslator" << "language path: " << languageDirectory();
    app->load(QDir::toNativeSeparators(getTsFilePath(code)));
    reinstall(app);

    QTranslator *qt = translator(QString::fromLatin1(qtTranslationKey));
    const QString qtFile = QStringLiteral("qt_") + QLocale::system().name();
    if (qt->load(qtFile, QLibraryInfo::location(QLibraryInfo::TranslationsPath))
        || qt->load(qtFile, languageDirectory())) {
        reinstall(qt);
        if (QCoreApplication::instance())
            QCoreApplication::instance()->setProperty("qtc_locale", QLocale::system().name());
    }

    // Announced only once the translators are in place, because the signal makes QML read its
    // texts again. Choosing the same language twice emits nothing.
    if (code != m_language) {
        m_language = code;
        emit languageChanged();
    }
}

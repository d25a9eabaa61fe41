#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

class QTranslator;

// Switches the UI language at run time. Every QML text appends emptyString,
// so that languageChanged re-evaluates it.
class MovraTranslator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY languageChanged)
    Q_PROPERTY(QString language    READ getLanguage NOTIFY languageChanged)

public:
    Q_INVOKABLE static MovraTranslator *getInstance();

    QString emptyString() const { return QString(); }

    Q_INVOKABLE void installTranslator(const QString &strName);
    Q_INVOKABLE QString getLanguage() const { return m_language; }
    Q_INVOKABLE bool isSimpleCN() const { return isSimpleCN(m_language); }
    Q_INVOKABLE bool isSimpleCN(const QString &strName) const;
    Q_INVOKABLE bool isTraditionCN() const { return isTraditionCN(m_language); }
    Q_INVOKABLE bool isTraditionCN(const QString &strName) const;

    static QStringList supportLanguageList();
    // The bundle's resource folder beside the executable, where the translation files lie.
    static QString languageDirectory();
    static QString getTsFilePath(const QString &code);

signals:
    void languageChanged();

private:
    explicit MovraTranslator(QObject *parent);

    QTranslator *translator(const QString &key);

    QString                        m_language;
    QHash<QString, QTranslator *>  m_translators;
};

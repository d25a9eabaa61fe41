#pragma once

#include <QObject>
#include <QString>

// Built-in dances of the content language, published to QML as yoxDance.
class YOXDance : public QObject
{
    Q_OBJECT

public:
    static YOXDance *getInstance();

    Q_INVOKABLE QString filePath() const;
    Q_INVOKABLE QString readDanceJson() const;

private:
    YOXDance() = default;
};

#pragma once

#include <QObject>

// How far the outside pictures being fetched have come, for pages that show
// a picture's load percentage: told on the GUI thread, by the picture's
// source as the page gave it.
class PictureProgress : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // From any thread.
    void tell(const QString &source, qint64 received, qint64 total);

signals:
    void progress(const QString &source, int percent);
};

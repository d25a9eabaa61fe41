#include "pictureprogress.h"

void PictureProgress::tell(const QString &source, qint64 received, qint64 total)
{
    if (total <= 0)
        return;
    const int percent = int(qBound<qint64>(0, received * 100 / total, 100));
    // Page handlers run where this object lives, never on the fetching thread.
    QMetaObject::invokeMethod(this, [this, source, percent] { emit progress(source, percent); }, Qt::QueuedConnection);
}

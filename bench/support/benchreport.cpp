/*
 * Formats benchmark results as aligned lines on standard output and works out quantiles and memory
 * sizes; no state is kept between calls.
 */
#include "benchreport.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// A field of /proc/self/status in kB, as MiB.
double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The colon makes the whole field name match, not just its beginning.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:   20480 kB" is cut to "20480 kB", then to 20480, giving 20 MiB.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

void BenchReport::figure(const QString &name, const QString &value, const QString &goal, int met)
{
    QTextStream out(stdout);
    // A field width stays in force for later items, hence the reset to 0 before the free text.
    out << qSetFieldWidth(58) << Qt::left << name << qSetFieldWidth(14) << Qt::right << value
        << qSetFieldWidth(0);
    if (!goal.isEmpty())
        out << "   goal " << goal;
    if (met >= 0)
        out << (met ? "   met" : "   MISSED");
    out << Qt::endl;
}

void BenchReport::failure(const QString &name, const QString &why)
{
    QTextStream out(stdout);
    out << qSetFieldWidth(58) << Qt::left << name << qSetFieldWidth(0) << "  no figure: " << why << Qt::endl;
}

double BenchReport::quantile(QVector<double> samples, double q)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // Ranks count from 1: ten samples at q 0.95 give ceil(9.5) = 10, index 9. At q 0 the rank is
    // raised to 1, the smallest sample.
    const int rank = std::max(1, int(std::ceil(q * samples.size())));
    return samples.at(std::min(rank, int(samples.size())) - 1);
}

double BenchReport::residentMiB()
{
    return statusMiB("VmRSS");
}

double BenchReport::peakResidentMiB()
{
    return statusMiB("VmHWM");
}

QString BenchReport::ms(double milliseconds)
{
    // 9.5 prints as "9.50 ms", 12.3 as "12 ms".
    return QString::number(milliseconds, 'f', milliseconds < 10 ? 2 : 0) + QStringLiteral(" ms");
}

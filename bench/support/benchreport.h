#pragma once

#include <QString>
#include <QVector>

// How the benchmark programs print a figure: one line each, the figure, its
// goal and whether the goal is met, so that runs can be compared by eye.
namespace BenchReport {

// "name  figure  goal: goal  met|MISSED"; met < 0 prints no verdict.
void figure(const QString &name, const QString &value, const QString &goal = QString(), int met = -1);
// A line that explains why a figure is missing.
void failure(const QString &name, const QString &why);

// The q-quantile (0..1) of the samples, nearest rank; 0 for none.
double quantile(QVector<double> samples, double q);

// Resident and peak resident set of this process, in MiB (from /proc).
double residentMiB();
double peakResidentMiB();

QString ms(double milliseconds);

} // namespace BenchReport

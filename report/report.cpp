#include "report.h"

#include "shot.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

constexpr double kEnergyDivisor = 450436; // 2 * 32.174 ft/s^2 * 7000 gr/lb
constexpr int kTableWidth = 10;

// QSaveFile words two refusals to open in sentences of its own; give them in
// the system's words, as it gives every other failure.
QString openFailure(const QSaveFile &file, const QString &fileName)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        return qt_error_string(EISDIR);
    if (target.exists() && !target.isWritable())
        return qt_error_string(EACCES);
    return file.errorString();
}

void appendLine(QByteArray &out, const QString &line)
{
    out += line.toLatin1();
    out += '\n';
}

} // namespace

RowValues rowValues(const Shot &shot, int yard)
{
    const double speed = shot.mVelocities[yard];
    return { speed, speed * speed * shot.mWeight / kEnergyDivisor,
        yard * shot.mSightSlope - (shot.mSightHeight + shot.mDrops[yard]), shot.mDrifts[yard],
        shot.mTimes[yard] };
}

QString tableHeader()
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(QStringLiteral("Yards"), kTableWidth)
        .arg(QStringLiteral("Vel"), kTableWidth)
        .arg(QStringLiteral("Fpe"), kTableWidth)
        .arg(QStringLiteral("Drop"), kTableWidth)
        .arg(QStringLiteral("Drift"), kTableWidth)
        .arg(QStringLiteral("TOF"), kTableWidth);
}

QString tableRow(int yard, const RowValues &row)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(yard, kTableWidth)
        .arg(row.speed, kTableWidth, 'f', 0)
        .arg(row.energy, kTableWidth, 'f', 0)
        .arg(row.path, kTableWidth, 'f', 1)
        .arg(row.drift, kTableWidth, 'f', 1)
        .arg(row.time, kTableWidth, 'f', 3);
}

std::optional<QString> tableRowFor(const Shot &shot, int yard)
{
    if (!(shot.mVelocities[yard] > 0))
        return std::nullopt;
    return tableRow(yard, rowValues(shot, yard));
}

QStringList tableLines(const Shot &shot)
{
    QStringList lines;
    lines.reserve(136);
    lines.append(tableHeader());
    forEachSampledYard(int(shot.mVelocities.size()), [&](int yard) {
        if (auto row = tableRowFor(shot, yard))
            lines.append(*row);
    });
    return lines;
}

QString dataFileBaseName(const Shot &shot)
{
    return QStringLiteral("c%1_w%2_v%3_x%4")
        .arg(shot.mCaliber, 0, 'f', 2)
        .arg(shot.mWeight, 0, 'f', 1)
        .arg(shot.mMuzzleVelocity, 0, 'f', 0)
        .arg(shot.mCrossWind, 0, 'f', 0)
        .replace(QLatin1Char('.'), QLatin1Char('d'));
}

QString csvFileName(const QString &baseName)
{
    return QStringLiteral("%1.csv").arg(baseName);
}

QByteArray dataFileContent(const Shot &shot)
{
    QByteArray out;
    out.reserve(6000); // 136 lines of at most 44 characters
    appendLine(out, QStringLiteral("Yards\tVelocity\tFpe\tDrop\tDrift\tTOF"));
    // Every sampled yard gets a line, whatever its speed.
    forEachSampledYard(int(shot.mVelocities.size()), [&](int yard) {
        const RowValues row = rowValues(shot, yard);
        appendLine(out,
            QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                .arg(yard)
                .arg(row.speed, 0, 'f', 0)
                .arg(row.energy, 0, 'f', 1)
                .arg(row.path, 0, 'f', 1)
                .arg(row.drift, 0, 'f', 1)
                .arg(row.time, 0, 'f', 3));
    });
    return out;
}

QByteArray forceFileContent(const Shot &shot)
{
    QByteArray out;
    out.reserve(1024);
    appendLine(out, QStringLiteral("Velocity\tForce"));
    // Every step of 50 is exact in binary, so the loop ends on 3000.
    for (double v = 100; v <= 3000; v += 50)
        appendLine(
            out, QStringLiteral("%1\t%2").arg(v, 0, 'f', 0).arg(shot.dragForce(v), 0, 'f', 2));
    return out;
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    // A write may stop short (a size limit reached); the next one says why.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = device.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

QString writeReportFile(const QString &fileName, const QByteArray &content)
{
    QSaveFile file(fileName);
    // Unbuffered, so that each write reports its own failure: a buffer that
    // fails to flush inside commit() can still leave a short file in place.
    // Binary mode: a line feed stays a line feed on every platform.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(file, fileName);
    if (!writeAll(file, content) || !file.commit())
        return file.errorString();
    return {};
}

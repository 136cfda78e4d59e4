#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <utility>

// The line naming a shot of a sweep: the defaults' line with some values
// changed, each given as the option's name and the value as the line shows it.
inline QByteArray sweepLabel(const QList<std::pair<QString, QString>> &changes)
{
    QString line = QStringLiteral("# caliber 0.50 weight 187.5 velocity 1400 sight-height 1.0 "
                                  "sight-distance 50 wind 0 altitude 0 temperature 70");
    for (const auto &[name, value] : changes)
        line.replace(QRegularExpression(QStringLiteral(" %1 \\S+").arg(name)),
            QStringLiteral(" %1 %2").arg(name, value));
    return line.toLatin1() + '\n';
}

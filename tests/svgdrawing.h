#pragma once

// Reads back what an SVG file written by QSvgGenerator draws: its lines with
// the pen each is drawn with, its circles, its texts and its background.

#include <QFile>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

// What an SVG file draws, read back with the stroke each line is drawn with.
struct SvgLine {
    QList<QPointF> points;
    QString stroke;
    QString dashes;
};

struct SvgCircle {
    QPointF centre;
    QString fill;
};

struct SvgRect {
    QRectF rect;
    QString fill;
};

struct SvgDrawing {
    QList<SvgLine> lines;
    QList<SvgLine> polygons; // paths of straight pieces, with their fill as the stroke
    QList<SvgCircle> circles;
    QList<SvgRect> rects;
    QStringList texts;
    QList<QPointF> textOrigins; // where each of the texts begins, on its baseline
    QString background;         // the fill of the first rectangle
    QRectF viewBox;
};

inline QList<QPointF> svgPoints(QStringView text)
{
    QList<QPointF> points;
    for (QStringView pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QList<QStringView> xy = pair.split(QLatin1Char(','));
        points.append(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble()));
    }
    return points;
}

inline SvgDrawing readSvg(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    SvgDrawing drawing;
    QXmlStreamReader xml(&file);
    // A group sets the pen and brush of what it holds.
    QList<QXmlStreamAttributes> groups;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            groups.removeLast();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            const QList<QStringView> box = attributes.value(QLatin1String("viewBox"))
                                               .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (box.size() == 4)
                drawing.viewBox = QRectF(
                    box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
        } else if (xml.name() == QLatin1String("g")) {
            groups.append(attributes);
        } else if (xml.name() == QLatin1String("polyline")) {
            const QXmlStreamAttributes &group = groups.last();
            drawing.lines.append({ svgPoints(attributes.value(QLatin1String("points"))),
                group.value(QLatin1String("stroke")).toString(),
                group.value(QLatin1String("stroke-dasharray")).toString() });
        } else if (xml.name() == QLatin1String("path")) {
            // A filled polygon, as "M x,y L x,y ... L x,y" back to its start.
            QString d = attributes.value(QLatin1String("d")).toString();
            d.replace(QLatin1Char('M'), QLatin1Char(' '))
                .replace(QLatin1Char('L'), QLatin1Char(' '));
            QList<QPointF> points = svgPoints(d);
            if (points.size() > 1 && points.first() == points.last())
                points.removeLast();
            drawing.polygons.append(
                { points, groups.last().value(QLatin1String("fill")).toString(), QString() });
        } else if (xml.name() == QLatin1String("circle")) {
            drawing.circles.append({ QPointF(attributes.value(QLatin1String("cx")).toDouble(),
                                         attributes.value(QLatin1String("cy")).toDouble()),
                groups.last().value(QLatin1String("fill")).toString() });
        } else if (xml.name() == QLatin1String("text")) {
            drawing.textOrigins.append(QPointF(attributes.value(QLatin1String("x")).toDouble(),
                attributes.value(QLatin1String("y")).toDouble()));
            drawing.texts.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("rect")) {
            const QString fill = groups.last().value(QLatin1String("fill")).toString();
            if (drawing.background.isEmpty())
                drawing.background = fill;
            drawing.rects.append({ QRectF(attributes.value(QLatin1String("x")).toDouble(),
                                       attributes.value(QLatin1String("y")).toDouble(),
                                       attributes.value(QLatin1String("width")).toDouble(),
                                       attributes.value(QLatin1String("height")).toDouble()),
                fill });
        }
    }
    if (xml.hasError())
        qWarning("SVG: %s", qPrintable(xml.errorString()));
    return drawing;
}

// The lines with more than two points: the series, panel by panel, each
// panel's in the order of the chart's shots.
inline QList<SvgLine> seriesLines(const SvgDrawing &drawing)
{
    QList<SvgLine> series;
    for (const SvgLine &line : drawing.lines) {
        if (line.points.size() > 2)
            series.append(line);
    }
    return series;
}

// The values of the attributes that hold numbers or points which are not
// finite numbers: SVG renderers refuse inf and nan.
inline QStringList nonFiniteCoordinates(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("unreadable") };
    QStringList found;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            const QString value = attribute.value().toString();
            if (attribute.name() != QLatin1String("font-family")
                && (value.contains(QLatin1String("inf"), Qt::CaseInsensitive)
                    || value.contains(QLatin1String("nan"), Qt::CaseInsensitive)))
                found.append(attribute.name().toString() + QLatin1Char('=') + value);
        }
    }
    return found;
}

// How far points reach from top to bottom.
inline double heightOf(const QList<QPointF> &points)
{
    double top = qInf();
    double bottom = -qInf();
    for (const QPointF &point : points) {
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    return bottom - top;
}

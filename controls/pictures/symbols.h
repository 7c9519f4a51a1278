#pragma once
// The small symbols the program's pictures are drawn of: button pictures,
// kind glyphs, status dots and grips. Each is drawn by QPainter into a box
// of any size, in one colour (a few carry fixed colours of their own).

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace qy {

enum class Symbol {
  Tick,
  DoubleTick,
  Cross,
  Question,
  Info,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  Triangle,  // a small filled triangle pointing down
  Plus,
  Minus,
  Pencil,
  Bin,
  Dots,
  Magnifier,
  Chart,
  Printer,
  Gear,
  Columns,
  List,
  Grid,
  Clock,
  Calendar,
  Document,
  Copy,
  Floppy,
  Globe,
  Star,
  House,
  Power,
  Camera,
  Eye,
  Play,
  Pause,
  Stop,
  Import,
  Export,
  Mail,
  Sync,
  Reset,
  Archive,
  Satellite,
  Link,
  Folder,
  Key,   // a key cap with a short text
  Dot,   // a round status light
  Tile,  // a tile of the start page: four panes in a rounded square
  Bar,   // a flat status stroke
  GripLeft,
  GripRight,
  GripUp,
  GripDown,
};

// Draws the symbol into box in colour; text is the key cap's label.
void paintSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QColor& colour,
                 const QString& text = QString());

}  // namespace qy

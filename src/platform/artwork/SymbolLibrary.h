#pragma once

#include "platform/artwork/ArtElement.h"
#include "platform/artwork/Symbol.h"

#include <deque>
#include <map>

namespace orvanta {

/// Holds the symbols of the artwork files, and checks and prepares each when it is first asked for.
class SymbolLibrary {
public:
    void add(const QString& fileName, const QByteArray& xml);

    const Symbol& symbol(const QString& name);
    /// The symbol named like the class's last component, else the first that names the class, else null.
    const Symbol* symbolOfClass(const QString& className);
    /// Those that need no arguments.
    QStringList symbolNames() const;

private:
    /// `use` is the element that asks for the symbol and gives its arguments, if any.
    const Symbol& compile(const ArtNode& node, ArtElement* use);
    Symbol readSymbol(ArtElement& element);
    Placement readPlacement(const ArtNode& node, const ArtArguments& arguments);
    /// Gives the position of the child's origin.
    QPointF readChild(ArtElement& element, Placement& placement);
    void placeClip(Symbol symbol, Placement& placement);

    std::map<QString, ArtNode> nodes_;
    QHash<QString, QString> symbolNameByClass_;
    /// By name and arguments; null while the symbol is being read.
    QHash<QString, const Symbol*> compiled_;
    std::deque<Symbol> symbols_;
};

} // namespace orvanta

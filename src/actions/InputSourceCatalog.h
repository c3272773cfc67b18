#pragma once

#include <QString>

#include <vector>

namespace velmora {

class InputSourceSelector;

// An installed input source as the input-source action sees it.
struct InstalledInputSource {
    QString id;
    QString name;
    bool operator==(const InstalledInputSource&) const = default;
};

// The input sources the input-source action lists and selects. The program installs the input-source
// service's; until then the platform's InputSourceSelector answers.
class InputSourceCatalog {
public:
    virtual ~InputSourceCatalog() = default;
    // Enabled, selectable keyboard layouts and input modes, sorted by name.
    virtual std::vector<InstalledInputSource> installedSources() const = 0;
    // Selects the first enabled source with the id; false when none has it or the selection failed.
    virtual bool switchToSource(const QString& id) = 0;

    // The installed catalog; platformSelector() until the program installs one.
    static InputSourceCatalog& shared();
    // null: back to platformSelector(). Main thread.
    static void installShared(InputSourceCatalog* catalog);
    // Over the selector of the platform installed at each call.
    static InputSourceCatalog& platformSelector();
};

// The catalog over one selector.
class SelectorInputSourceCatalog final : public InputSourceCatalog {
public:
    explicit SelectorInputSourceCatalog(InputSourceSelector& selector) : selector_(selector) {}
    std::vector<InstalledInputSource> installedSources() const override;
    bool switchToSource(const QString& id) override;

private:
    InputSourceSelector& selector_;
};

} // namespace velmora

#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

// A simulated HID++ 2.0 device: a feature table and scripted answers per feature function. It
// speaks bytes: it takes a request report and gives back the reply report, or none.
class SimHIDPPDevice {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit SimHIDPPDevice(QString name = QStringLiteral("Sim Mouse"));

    // Adds a feature at the next free index (root is 0; the first added gets 1) and returns it.
    std::uint8_t addFeature(std::uint16_t featureID);
    std::optional<std::uint8_t> featureIndex(std::uint16_t featureID) const;
    // The parameters a feature function answers with; unscripted functions echo the request's.
    void setFunctionReply(std::uint16_t featureID, std::uint8_t function, Bytes params);
    void setFunctionError(std::uint16_t featureID, std::uint8_t function, std::uint8_t code);
    // getFeature for this feature answers with a HID++ 2.0 error reply.
    void setGetFeatureError(std::uint16_t featureID, std::uint8_t code);
    // getFeature answers this index, whatever the table says (0 = unsupported, 0xFF = invalid).
    void setGetFeatureIndexOverride(std::uint16_t featureID, std::uint8_t index);
    // A HID++ 1.0 register of the device (three value bytes).
    void setRegister(std::uint8_t address, Bytes value);
    const QString& name() const { return name_; }

    // The reply to one request addressed to this device (the header is the request's).
    std::optional<Bytes> answer(const Bytes& request);

private:
    Bytes reply(const Bytes& request, const Bytes& params) const;
    Bytes hidpp20Error(const Bytes& request, std::uint8_t code) const;
    Bytes hidpp10Error(const Bytes& request, std::uint8_t code) const;
    std::optional<Bytes> answerRegister(const Bytes& request);
    Bytes answerRoot(const Bytes& request);

    mutable std::mutex mutex_;
    QString name_;
    std::vector<std::uint16_t> features_{0x0000};
    std::map<std::pair<std::uint16_t, std::uint8_t>, Bytes> replies_;
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t> errors_;
    std::map<std::uint16_t, std::uint8_t> getFeatureErrors_;
    std::map<std::uint16_t, std::uint8_t> getFeatureOverrides_;
    std::map<std::uint8_t, Bytes> registers_;
};

} // namespace velmora

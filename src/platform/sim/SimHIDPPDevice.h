#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace velmora {

// One report on the simulated wire, held by value so answering and delivering allocate nothing.
struct SimHIDPPFrame {
    std::array<std::uint8_t, 64> bytes{};
    std::size_t size = 0;

    static SimHIDPPFrame from(const std::uint8_t* data, std::size_t length);
    std::vector<std::uint8_t> toBytes() const { return {bytes.begin(), bytes.begin() + size}; }
};

// A simulated HID++ 2.0 device: a feature table and scripted answers per feature function. It
// speaks bytes: it takes a request report and gives back the reply report, or none. Like every
// HID++ 2.0 device it has FEATURE_SET (0x0001), which names the feature at an index: at the index
// it was added at, or else at `implicitFeatureSetIndex`, so that tables built without it keep their
// indexes.
class SimHIDPPDevice {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::uint8_t implicitFeatureSetIndex = 0x7F;

    explicit SimHIDPPDevice(QString name = QStringLiteral("Sim Mouse"));

    // Adds a feature at the next free index (root is 0; the first added gets 1) and returns it.
    std::uint8_t addFeature(std::uint16_t featureID);
    std::optional<std::uint8_t> featureIndex(std::uint16_t featureID) const;
    // The parameters a feature function answers with; unscripted functions echo the request's.
    void setFunctionReply(std::uint16_t featureID, std::uint8_t function, Bytes params);
    // A feature function answered by code: it gets the request's parameters (bytes 4 on).
    using FunctionHandler = std::function<Bytes(const Bytes& params)>;
    void setFunctionHandler(std::uint16_t featureID, std::uint8_t function, FunctionHandler handler);
    void setFunctionError(std::uint16_t featureID, std::uint8_t function, std::uint8_t code);
    // The next `count` calls of the function answer with this error code; later calls as before.
    void failNextCalls(std::uint16_t featureID, std::uint8_t function, int count, std::uint8_t code);
    // The long reply (20 bytes) to a function called with this first parameter byte (a table entry).
    void setEntryReply(std::uint16_t featureID, std::uint8_t function, std::uint8_t firstParam, Bytes params);
    // The function always answers with a long reply (20 bytes) carrying these parameters.
    void setLongFunctionReply(std::uint16_t featureID, std::uint8_t function, Bytes params);
    // getFeature for this feature answers with a HID++ 2.0 error reply.
    void setGetFeatureError(std::uint16_t featureID, std::uint8_t code);
    // getFeature answers this index, whatever the table says (0 = unsupported, 0xFF = invalid).
    void setGetFeatureIndexOverride(std::uint16_t featureID, std::uint8_t index);
    // A HID++ 1.0 register of the device (three value bytes).
    void setRegister(std::uint8_t address, Bytes value);
    const QString& name() const { return name_; }

    // The reply to one request addressed to this device (the header is the request's).
    std::optional<SimHIDPPFrame> answer(const SimHIDPPFrame& request);

private:
    SimHIDPPFrame reply(const SimHIDPPFrame& request, const std::uint8_t* params, std::size_t count) const;
    SimHIDPPFrame reply(const SimHIDPPFrame& request, const Bytes& params) const {
        return reply(request, params.data(), params.size());
    }
    SimHIDPPFrame hidpp20Error(const SimHIDPPFrame& request, std::uint8_t code) const;
    SimHIDPPFrame hidpp10Error(const SimHIDPPFrame& request, std::uint8_t code) const;
    SimHIDPPFrame answerRegister(const SimHIDPPFrame& request);
    SimHIDPPFrame answerRoot(const SimHIDPPFrame& request);
    SimHIDPPFrame answerFeatureSet(const SimHIDPPFrame& request);
    std::optional<std::uint16_t> featureAt(std::uint8_t index) const;

    mutable std::mutex mutex_;
    QString name_;
    std::vector<std::uint16_t> features_{0x0000};
    std::map<std::pair<std::uint16_t, std::uint8_t>, Bytes> replies_;
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t> errors_;
    std::map<std::tuple<std::uint16_t, std::uint8_t, std::uint8_t>, Bytes> entryReplies_;
    std::map<std::pair<std::uint16_t, std::uint8_t>, Bytes> longReplies_;
    std::map<std::pair<std::uint16_t, std::uint8_t>, FunctionHandler> handlers_;
    std::map<std::uint16_t, std::uint8_t> getFeatureErrors_;
    std::map<std::uint16_t, std::uint8_t> getFeatureOverrides_;
    std::map<std::uint8_t, Bytes> registers_;
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::pair<int, std::uint8_t>> failNext_;
};

} // namespace velmora

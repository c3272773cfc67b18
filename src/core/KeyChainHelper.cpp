/*
 * Looks up one keychain item asynchronously and hands its bytes back as text, or nothing when the
 * item is not found or is not valid UTF-8.
 */
#include "core/KeyChainHelper.h"

#include "platform/Keychain.h"
#include "platform/Platform.h"

#include <QStringDecoder>

namespace velmora {

KeyChainHelper::KeyChainHelper(Keychain& keychain) : keychain_(keychain) {}

KeyChainHelper& KeyChainHelper::shared() {
    static KeyChainHelper helper(*Platform::current().keychain);
    return helper;
}

QCoro::Task<std::optional<QString>> KeyChainHelper::read(QString account, QString service,
                                                         std::optional<QString> accessGroup,
                                                         bool synchronizable) {
    KeychainItemAddress address{service, account, accessGroup, synchronizable};
    const KeychainReadResult result = co_await keychain_.read(std::move(address));
    if (!result.found()) co_return std::nullopt;
    co_return decodeUtf8(result.data);
}

std::optional<QString> KeyChainHelper::decodeUtf8(const QByteArray& data) {
    // Stateless makes a sequence cut off at the end count as an error; otherwise the decoder would
    // hold it back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a proxy, and the conversion runs on assignment to QString, so hasError()
    // has to come after this line.
    QString text = decoder.decode(data);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

} // namespace velmora

/*
 * Checks login codes against salted PBKDF2-SHA256 digests taken from the built-in texts or from
 * QSettings. Parse checks the four-field text, Accepts derives a key of the stored digest's length
 * and compares it in constant time, and AccessCodes tries the admin digest before the service one.
 * A digest that failed to parse stays empty and never matches.
 */
#include "pages/transfer/AccessCodes.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QSettings>
#include <QStringList>

namespace zv::transfer {

namespace {

constexpr const char* kScheme = "pbkdf2-sha256";
// Bounds Parse enforces: iteration count 1..10,000,000 and stored digest 16..64 bytes.
constexpr int kMinIterations = 1;
constexpr int kMaxIterations = 10'000'000;
constexpr qsizetype kMinDigestBytes = 16;
constexpr qsizetype kMaxDigestBytes = 64;

// Built-in digests of the two codes (100,000 iterations, 16-byte salts).
constexpr const char* kBuiltInAdmin =
    "pbkdf2-sha256:100000:271d0595e27a76a1443076541c7a69e5:"
    "765a03d25f89b8dbee5dd79dacc8864ff2c0fbc31ca31d54ee782526d5c2722f";
constexpr const char* kBuiltInService =
    "pbkdf2-sha256:100000:3626ff1934eb9824df5b34baccb0ad21:"
    "b7c1ca0fb6496975ba5877a288b09b47cb25b75e88a6ff09fe6e2ae52f45ccc5";

// The code's UTF-8 bytes are the password; `length` is the wanted key size in bytes.
QByteArray Derive(const QString& text, const QByteArray& salt, int iterations, qsizetype length) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, text.toUtf8(), salt, iterations,
                                            static_cast<quint64>(length));
}

// Every byte pair is XORed into one accumulator, so the loop's time depends only on the length and
// not on where the first difference lies.
bool ConstantTimeEqual(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) {
    difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  }
  return difference == 0;
}

// Empty, odd-length or non-hex text is refused here, because QByteArray::fromHex would skip bad
// characters and return a shorter array.
std::optional<QByteArray> FromHex(const QString& text) {
  if (text.isEmpty() || text.size() % 2 != 0) return std::nullopt;
  for (const QChar c : text) {
    if (!c.isDigit() && !(c >= 'a' && c <= 'f') && !(c >= 'A' && c <= 'F')) return std::nullopt;
  }
  return QByteArray::fromHex(text.toLatin1());
}

std::optional<AccessDigest> Configured(const QSettings& settings, const char* key, const char* builtIn) {
  // Only an absent key falls back to the built-in digest; a present key is parsed as it stands, so
  // a malformed value yields none.
  if (!settings.contains(key)) return AccessDigest::Parse(builtIn);
  return AccessDigest::Parse(settings.value(key).toString());
}

}  // namespace

std::optional<AccessDigest> AccessDigest::Parse(const QString& text) {
  // E.g. "pbkdf2-sha256:100000:<salt>:<digest>" splits into four parts; one colon more gives five
  // and is refused.
  const QStringList parts = text.trimmed().split(':');
  if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  if (!ok || iterations < kMinIterations || iterations > kMaxIterations) return std::nullopt;
  const std::optional<QByteArray> salt = FromHex(parts[2]);
  const std::optional<QByteArray> digest = FromHex(parts[3]);
  if (!salt || !digest || digest->size() < kMinDigestBytes || digest->size() > kMaxDigestBytes) {
    return std::nullopt;
  }
  return AccessDigest(iterations, *salt, *digest);
}

AccessDigest AccessDigest::Make(const QString& code, const QByteArray& salt, int iterations) {
  // Always derives 32 bytes, within the 16..64 that Parse accepts.
  return AccessDigest(iterations, salt, Derive(code, salt, iterations, 32));
}

bool AccessDigest::Accepts(const QString& text) const {
  if (text.isEmpty()) return false;
  // Deriving to the stored digest's size lets a configured 64-byte digest be compared against a
  // 64-byte derivation.
  return ConstantTimeEqual(Derive(text, salt_, iterations_, digest_.size()), digest_);
}

QString AccessDigest::ToString() const {
  // Gives Parse's own form with lowercase hex, so Parse(ToString()) reads the same values back.
  return QString("%1:%2:%3:%4")
      .arg(kScheme)
      .arg(iterations_)
      .arg(QString::fromLatin1(salt_.toHex()), QString::fromLatin1(digest_.toHex()));
}

AccessCodes AccessCodes::BuiltIn() {
  return AccessCodes(AccessDigest::Parse(kBuiltInAdmin), AccessDigest::Parse(kBuiltInService));
}

AccessCodes AccessCodes::FromSettings(const QSettings& settings) {
  return AccessCodes(Configured(settings, kAdminKey, kBuiltInAdmin),
                     Configured(settings, kServiceKey, kBuiltInService));
}

LoginLevel AccessCodes::Check(const QString& text) const {
  // Admin is tried first, so a code matching both digests logs in as Admin.
  if (admin_ && admin_->Accepts(text)) return LoginLevel::Admin;
  if (service_ && service_->Accepts(text)) return LoginLevel::Service;
  return LoginLevel::None;
}

}  // namespace zv::transfer

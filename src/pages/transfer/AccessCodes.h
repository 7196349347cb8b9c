#pragma once
// The two access codes of the login, held only as salted PBKDF2 digests.
//
// A digest is written "pbkdf2-sha256:<iterations>:<salt hex>:<digest hex>". The user's
// configuration may replace either code with keys "Login/AdminCode" and "Login/ServiceCode";
// without them the built-in digests apply.

#include <QByteArray>
#include <QString>
#include <optional>

class QSettings;

namespace zv::transfer {

class AccessDigest {
 public:
  // Parses the text form; none when it is malformed or its numbers are out of range.
  static std::optional<AccessDigest> Parse(const QString& text);
  // The digest of `code` with the given salt and iteration count.
  static AccessDigest Make(const QString& code, const QByteArray& salt, int iterations);

  // Derives the digest of `text` with this digest's salt and iterations and compares the two in
  // constant time. An empty text is never accepted.
  bool Accepts(const QString& text) const;
  QString ToString() const;

 private:
  AccessDigest(int iterations, QByteArray salt, QByteArray digest)
      : iterations_(iterations), salt_(std::move(salt)), digest_(std::move(digest)) {}
  int iterations_;
  QByteArray salt_;
  QByteArray digest_;
};

enum class LoginLevel { None, Admin, Service };

class AccessCodes {
 public:
  static constexpr const char* kAdminKey = "Login/AdminCode";
  static constexpr const char* kServiceKey = "Login/ServiceCode";

  // The built-in digests.
  static AccessCodes BuiltIn();
  // The built-in digests, each replaced by the configured one where the key is present. A present
  // but malformed entry admits nothing: a broken configuration never falls back to the default.
  static AccessCodes FromSettings(const QSettings& settings);

  // Admin code first, then the service code.
  LoginLevel Check(const QString& text) const;
  // Both digests are well-formed.
  bool Usable() const { return admin_.has_value() && service_.has_value(); }

 private:
  AccessCodes(std::optional<AccessDigest> admin, std::optional<AccessDigest> service)
      : admin_(std::move(admin)), service_(std::move(service)) {}
  std::optional<AccessDigest> admin_;
  std::optional<AccessDigest> service_;
};

}  // namespace zv::transfer

// Access codes as salted digests: the text form, comparison, and codes from the configuration.
#include "pages/transfer/AccessCodes.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace zv::transfer {
namespace {

// Few iterations keep the tests quick; the built-in digests use many more.
constexpr int kIterations = 500;
// The salt is fixed so that the text form's prefix can be checked exactly below.
const QByteArray kSalt = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// Round-trips a digest through ToString and Parse. Only the exact code may pass: a leading or
// trailing space, a dropped last character or a changed letter case must each be refused.
TEST(AccessDigest, AcceptsExactlyItsCode) {
  const std::optional<AccessDigest> digest =
      AccessDigest::Parse(AccessDigest::Make("open sesame 42", kSalt, kIterations).ToString());
  ASSERT_TRUE(digest);
  EXPECT_TRUE(digest->Accepts("open sesame 42"));
  for (const char* wrong : {"", " open sesame 42", "open sesame 42 ", "open sesame 4", "Open sesame 42"}) {
    EXPECT_FALSE(digest->Accepts(wrong)) << '"' << wrong << '"';
  }
  // The text form holds no trace of the code.
  EXPECT_FALSE(digest->ToString().contains("sesame"));
  // The text form has four colon-separated fields: scheme, iteration count, salt in hex and digest
  // in hex. This checks that the first three carry what Make was given.
  EXPECT_TRUE(digest->ToString().startsWith("pbkdf2-sha256:500:00112233445566778899aabbccddeeff:"));
}

TEST(AccessDigest, MalformedTextsAreRefused) {
  const QString good = AccessDigest::Make("x", kSalt, kIterations).ToString();
  // `section(':', 3)` returns the fourth field onward, i.e. the digest hex, so each case below can
  // break one other field while keeping a real digest.
  const QString digestHex = good.section(':', 3);
  // Each text is wrong in one way: missing fields, another scheme, a zero, negative, too large or
  // non-numeric count, an empty salt, an odd-length or non-hex salt, a short digest, or a fifth
  // field.
  const QString cases[] = {
      "",
      "pbkdf2-sha256",
      "pbkdf2-sha1:500:0011:" + digestHex,
      "pbkdf2-sha256:0:0011:" + digestHex,
      "pbkdf2-sha256:-5:0011:" + digestHex,
      "pbkdf2-sha256:99999999999:0011:" + digestHex,
      "pbkdf2-sha256:ten:0011:" + digestHex,
      "pbkdf2-sha256:500::" + digestHex,
      "pbkdf2-sha256:500:001:" + digestHex,
      "pbkdf2-sha256:500:00zz:" + digestHex,
      "pbkdf2-sha256:500:0011:abcd",
      good + ":extra",
  };
  for (const QString& text : cases) EXPECT_FALSE(AccessDigest::Parse(text)) << text.toStdString();
  // The untouched text still parses, so each refusal above comes from the field that was changed.
  EXPECT_TRUE(AccessDigest::Parse(good));
}

class AccessSettings : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // The INI file lives in a fresh temporary directory, so each test starts with no entries, and
  // QTemporaryDir deletes it afterwards.
  QSettings settings{dir.filePath("codes.ini"), QSettings::IniFormat};
};

TEST_F(AccessSettings, ConfiguredCodesReplaceTheBuiltInOnes) {
  settings.setValue(AccessCodes::kAdminKey, AccessDigest::Make("admin-words", kSalt, kIterations).ToString());
  settings.setValue(AccessCodes::kServiceKey, AccessDigest::Make("4711", kSalt, kIterations).ToString());
  const AccessCodes codes = AccessCodes::FromSettings(settings);
  ASSERT_TRUE(codes.Usable());
  EXPECT_EQ(codes.Check("admin-words"), LoginLevel::Admin);
  EXPECT_EQ(codes.Check("4711"), LoginLevel::Service);
  // Joining both codes into one string matches neither digest.
  EXPECT_EQ(codes.Check("admin-words4711"), LoginLevel::None);
  EXPECT_EQ(codes.Check(""), LoginLevel::None);
}

TEST_F(AccessSettings, BrokenEntryAdmitsNothingAndKeepsTheOtherCode) {
  settings.setValue(AccessCodes::kAdminKey, "admin-words");  // a code in clear is not a digest
  settings.setValue(AccessCodes::kServiceKey, AccessDigest::Make("4711", kSalt, kIterations).ToString());
  const AccessCodes codes = AccessCodes::FromSettings(settings);
  // Usable turns false as soon as one entry fails to parse. The other entry still works, so Usable
  // reports whether every entry is good, not whether any code works.
  EXPECT_FALSE(codes.Usable());
  EXPECT_EQ(codes.Check("admin-words"), LoginLevel::None);
  EXPECT_EQ(codes.Check("4711"), LoginLevel::Service);
}

// With no entries, FromSettings falls back to the built-in digests, and both report Usable.
TEST_F(AccessSettings, BuiltInDigestsApplyWithoutEntries) {
  EXPECT_TRUE(AccessCodes::BuiltIn().Usable());
  EXPECT_TRUE(AccessCodes::FromSettings(settings).Usable());
  EXPECT_EQ(AccessCodes::FromSettings(settings).Check(""), LoginLevel::None);
}

}  // namespace
}  // namespace zv::transfer

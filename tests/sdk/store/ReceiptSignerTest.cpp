// The stand-in's signing key is real Ed25519: the test vectors of RFC 8032 come out exactly, and a key
// that is not a 32-byte seed in hex is refused.
#include "sdk/store/ReceiptSigner.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace sdk::store {
namespace {

// Ed25519 signatures are deterministic, so each can be compared as exact text. The first vector
// signs an empty message and the second the single byte 0x72; the adjacent literals of a signature
// join into 128 hex digits, two for each of its 64 bytes.
TEST(ReceiptSignerTest, SignsTheRfc8032TestVectors) {
  struct Vector {
    const char* seed;
    const char* publicKey;
    std::string message;
    const char* signature;
  };
  for (const Vector& v : {
           Vector{"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
                  "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
                  "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701c"
                  "f9b46"
                  "bd25bf5f0595bbe24655141438e7a100b"},
           Vector{"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
                  "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "\x72",
                  "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0"
                  "f11d8"
                  "c387b2eaeb4302aeeb00d291612bb0c00"},
       }) {
    std::optional<ReceiptSigner> signer = ReceiptSigner::FromSeedHex(v.seed);
    // Stops the test here, since dereferencing an empty optional below would be undefined.
    ASSERT_TRUE(signer);
    EXPECT_EQ(signer->PublicKeyHex(), v.publicKey);
    EXPECT_EQ(signer->Sign(v.message), v.signature);
  }
}

TEST(ReceiptSignerTest, AnythingButA32ByteSeedInHexIsRefused) {
  engine::LogCapture log;
  // Covers no digits, 4, 63 and 66 digits, and then the right length of 64 with two characters
  // that are not hex.
  for (const char* seed : {"", "9d61", "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f6",
                           "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60aa",
                           "zz61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60"}) {
    EXPECT_FALSE(ReceiptSigner::FromSeedHex(seed)) << seed;
  }
  // One line per refusal: five seeds give 5, so a silent refusal or a line logged twice fails.
  EXPECT_EQ(log.Count("[store] the signing key is not a 32-byte seed in hex"), 5);
}

TEST(ReceiptSignerTest, GeneratedKeysDiffer) {
  // Fails if generation ever became fixed or seeded with a constant.
  EXPECT_NE(ReceiptSigner::Generate().PublicKeyHex(), ReceiptSigner::Generate().PublicKeyHex());
  EXPECT_EQ(ReceiptSigner::Generate().PublicKeyHex().size(), 64u);
}

}  // namespace
}  // namespace sdk::store

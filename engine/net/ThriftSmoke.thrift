// A small service for the Thrift toolchain's own tests: every field optional, as our services
// declare them, so a field is written only when it is set.
namespace cpp quendle.smoke

struct Score {
  1: optional string player
  2: optional i32 points
  3: optional list<i64> history
  4: optional map<string, string> tags
  5: optional binary blob
}

// The same record as a newer peer might send it, with fields this side does not know.
struct ScoreV2 {
  1: optional string player
  2: optional i32 points
  3: optional list<i64> history
  4: optional map<string, string> tags
  5: optional binary blob
  6: optional string comment
  7: optional list<Score> friends
}

exception Rejected {
  1: optional string reason
}

service Smoke {
  Score Submit(1: Score score, 2: i32 round) throws (1: Rejected rejected)
}

// The same call answered by a newer peer.
service SmokeV2 {
  ScoreV2 Submit(1: Score score, 2: i32 round) throws (1: Rejected rejected)
}

// The same call answered by a peer that disagrees about the reply's type.
service SmokeWrongType {
  string Submit(1: Score score, 2: i32 round)
}

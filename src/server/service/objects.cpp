/*
 * Stores players' objects and searches them by their fields. Saving keeps the whole field set as
 * JSON in the object's row and copies each scalar into object_fields, which is what searches test.
 * A search yields serials, and FindObjects then loads the JSON for each. Saving over an object
 * deletes it and inserts a new row, so it counts as the newest for the quota and in the order of
 * results.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/service/operations.h"

namespace Chainkeep::Server {
namespace {

constexpr int MAX_OBJECTS_PER_PLAYER = 16;
constexpr std::size_t MAX_FIELDS = 32;
constexpr std::size_t MAX_TEXT_BYTES = 1024;
constexpr std::size_t MAX_CONDITIONS = 4;

// Strings become text parameters and anything else is read as an integer. Stored fields and search
// values both pass through here, so they are compared as the same types.
Database::Parameter Scalar(const Wire::Value& value) {
  if (value.Raw().is_string()) return value.PlainText(0, MAX_TEXT_BYTES);
  return value.Integer();
}

/// Deletes the object that the call overwrites, if there is one, and returns the id to store the new under.
std::string ClaimId(const Call& call) {
  if (call.body.Has("objectId")) {
    const std::string& id = call.body["objectId"].Name();
    if (const auto owner = call.db.Text("SELECT account FROM objects WHERE id = ?", {id})) {
      if (owner != call.account)
        throw Refusal(EStatus::forbidden, "notOwner", "The object is someone else's");
      call.db.Run("DELETE FROM objects WHERE id = ?", {id});
      return id;
    }
  }
  // An id that names no stored object is not taken up: the object gets a new one, and the caller
  // has to go by the id in the answer.
  return call.service.NewId("SELECT 1 FROM objects WHERE id = ?");
}

// The result is spliced into the SQL text, so it has to be one of these literals, and any other
// word is refused.
std::string_view SqlOperator(std::string_view comparison) {
  if (comparison == "equal") return "=";
  if (comparison == "atLeast") return ">=";
  if (comparison == "atMost") return "<=";
  throw Refusal::BadRequest("A comparison is \"equal\", \"atLeast\" or \"atMost\"");
}

/// A query for the serials of objects. Its text is put together from literals alone: every name and value of
/// the request is a parameter.
class Search {
 public:
  // The class has to be the first parameter, because either form of the source refers to it as ?1.
  Search(Database& db, std::string_view className) : db(db), parameters{className} {}

  // Each condition adds its field name, then its value. With two conditions the class is ?1, the
  // first condition takes ?2 and ?3, the second ?4 and ?5, and a limit added next is ?6.
  void Where(const Wire::Value& condition) {
    const int field = Add(condition["field"].Name());
    const Database::Parameter scalar = Scalar(condition["value"]);
    const std::string test =
        fmt::format("name = ?{} AND {}", field,
                    db.ScalarTest("value", SqlOperator(condition["comparison"].Text()), Add(scalar), scalar));
    if (filter.empty()) {
      // The first condition walks the index; the others only sift what it finds.
      source = "SELECT object AS serial FROM object_fields WHERE class = ?1 AND " + test;
      // Neutral among the ANDs, but no longer empty, which sends later conditions to the other
      // branch.
      filter = "true";
    } else {
      filter += " AND EXISTS (SELECT 1 FROM object_fields WHERE object = serial AND " + test + ")";
    }
  }

  void OrderBy(std::string_view field, bool descending) {
    // Ends in a comma because Run puts the serial after it, so that ties come newest first.
    // Objects without the field sort last in both directions.
    order =
        fmt::format("(SELECT value FROM object_fields WHERE object = serial AND name = ?{}) {} NULLS LAST,",
                    Add(field), descending ? "DESC" : "ASC");
  }

  // Call this after the conditions and the order, since the limit takes the next free parameter
  // number.
  Database::Rows Run(int limit) {
    const std::string sql =
        fmt::format("SELECT serial FROM ({}) AS found WHERE {} ORDER BY {} serial DESC LIMIT ?{}", source,
                    filter.empty() ? "true" : filter, order, Add(limit));
    return db.Query(sql, parameters);
  }

 private:
  /// Returns the parameter's number.
  int Add(Database::Parameter parameter) {
    parameters.push_back(parameter);
    return static_cast<int>(parameters.size());
  }

  Database& db;
  Database::Parameters parameters;
  // Without conditions this stands, and the search covers the whole class.
  std::string source = "SELECT serial FROM objects WHERE class = ?1";
  std::string filter;
  std::string order;
};

}  // namespace

Json SaveObject(const Call& call) {
  const std::string& className = call.body["className"].Name();
  const Wire::Value fields = call.body["fields"];
  const std::string id = ClaimId(call);
  const auto serial =
      call.db.Integer("INSERT INTO objects (id, account, class, fields) VALUES (?, ?, ?, ?) RETURNING serial",
                      {id, call.account, className, Wire::Dump(fields.Raw())});
  for (const auto& [name, value] : fields.Members(MAX_FIELDS)) {
    if (value.Raw().is_array()) {
      // Arrays may hold integers only. They stay in the JSON and get no row in object_fields, so a
      // search can't match them.
      for (const Wire::Value& item : value.Items()) item.Integer();
    } else {
      const Database::Parameter scalar = Scalar(value);
      call.db.Run("INSERT INTO object_fields VALUES (?, ?, ?, " + call.db.ScalarValue(4, scalar) + ")",
                  {serial.value(), name, className, scalar});
    }
  }
  if (!call.service.IsDeveloper()) {
    // The subquery skips the 16 newest and finds the 17th, which goes along with all older ones.
    // With 16 or fewer it yields null, the comparison is not true, and nothing is deleted.
    call.db.Run(
        "DELETE FROM objects WHERE account = ?1 AND serial <="
        " (SELECT serial FROM objects WHERE account = ?1 ORDER BY serial DESC LIMIT 1 OFFSET ?2)",
        {call.account, MAX_OBJECTS_PER_PLAYER});
  }
  return {{"objectId", id}};
}

Json FindObjects(const Call& call) {
  Search search(call.db, call.body["className"].Name());
  for (const Wire::Value& condition : call.body["where"].Items(MAX_CONDITIONS)) search.Where(condition);
  if (call.body.Has("orderBy")) {
    search.OrderBy(call.body["orderBy"].Name(),
                   call.body.Has("descending") && call.body["descending"].Flag());
  }
  Json objects = Json::array();
  for (auto found = search.Run(call.body["limit"].Int(1, MAX_RESULTS)); found.Next();) {
    auto row = call.db.Query("SELECT id, fields FROM objects WHERE serial = ?", {found.Integer(0)});
    if (row.Next()) objects.push_back({{"objectId", row.Text(0)}, {"fields", Wire::Parse(row.Text(1))}});
  }
  return {{"objects", std::move(objects)}};
}

}  // namespace Chainkeep::Server

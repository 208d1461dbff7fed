#pragma once

#include <boost/describe/class.hpp>

/// Declares the stored fields of a record, in their stored order; it stands after the type, in its namespace.
/// platform/storage/record_json.h then reads and writes the record. One list holds up to 52 fields: a larger
/// record inherits groups of them and names those with CHAINKEEP_DERIVED_RECORD(Type, (Base, ...),
/// fields...).
#define CHAINKEEP_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
#define CHAINKEEP_DERIVED_RECORD(Type, Bases, ...) BOOST_DESCRIBE_STRUCT(Type, Bases, (__VA_ARGS__))

/// The same from inside a class, for one whose fields are private.
#define CHAINKEEP_PRIVATE_RECORD(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (), (), (__VA_ARGS__))

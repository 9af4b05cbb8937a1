#include "routechecks.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace quorvel {

namespace {

QString chainages(const QList<double> &at)
{
    QStringList texts;
    for (const double x : at)
        texts << routeChainage(x);
    return texts.join(QStringLiteral(", "));
}

// What texts the checks carry: with CheckTexts::FindingsOnly a check that passes
// without a message carries none (the command writes only findings), and no check
// carries its requirement.
struct RouteCheckTexts {
    bool all = true;

    // The requirement's words, made only when they are kept.
    template <typename Make>
    TranslatableText requirement(Make make) const
    {
        return all ? make() : TranslatableText();
    }
};

DesignCheck check(const char *name, double value, double limit, CheckOutcome outcome, const TranslatableText &message,
                  const TranslatableText &requirement, RouteCheckTexts texts)
{
    const bool named = texts.all || outcome != CheckOutcome::Pass || !message.isEmpty();
    return {named ? QCoreApplication::translate("quorvel::RouteChecks", name) : QString(), value, limit,
            QCoreApplication::translate("quorvel::RouteChecks", "m"), outcome, message, requirement.shown};
}

DesignCheck ratingCheck(const RouteAnalysis &route, const RouteDuty &duty, const PipeRating &rating, RouteCheckTexts texts)
{
    const double limit = ratingHead(rating.ratedPressure);
    const TranslatableText requirement = texts.requirement([&] { return translatable("quorvel::RouteChecks", "at most the pipe's rating of %1 m (%2 bar)")
                                             .arg(routeHead(limit), QString::number(rating.ratedPressure, 'g', 15)); });
    const bool holds = route.highest.head <= limit;
    TranslatableText message;
    if (!holds && duty.gravity())
        message = translatable("quorvel::RouteChecks", "static pressure %1 m at %2 m above the pipe's rating of %3 m: break-pressure "
                                        "tanks at %4 m")
                      .arg(routeHead(route.highest.head), routeChainage(route.highest.chainage), routeHead(limit),
                           chainages(route.breakPressureTanks));
    else if (!holds)
        message = translatable("quorvel::RouteChecks", "pressure %1 m at %2 m above the pipe's rating of %3 m: a pipe of a higher "
                                        "pressure class")
                      .arg(routeHead(route.highest.head), routeChainage(route.highest.chainage), routeHead(limit));
    return check(QT_TRANSLATE_NOOP("quorvel::RouteChecks", "pressure rating"), route.highest.head, limit, holds ? CheckOutcome::Pass : CheckOutcome::Fail, message,
                 requirement, texts);
}

DesignCheck surgeRiseCheck(const RouteAnalysis &route, const RouteDuty &duty, const PipeRating &rating, RouteCheckTexts texts)
{
    const double limit = ratingHead(rating.ratedPressure);
    const TranslatableText requirement = texts.requirement([&] { return translatable("quorvel::RouteChecks", "pressure plus Joukowsky's rise a·V/g at most the "
                                                               "pipe's rating of %1 m")
                                             .arg(routeHead(limit)); });
    if (duty.gravity())
        return check(QT_TRANSLATE_NOOP("quorvel::RouteChecks", "surge when the pump trips"), 0, limit, CheckOutcome::NotApplicable,
                     translatable("quorvel::RouteChecks", "no pump: a gravity supply"), requirement, texts);
    const bool holds = route.highestSurge.head <= limit;
    TranslatableText message;
    if (!holds)
        message = translatable("quorvel::RouteChecks", "surge when the pump trips: %1 m at %2 m (a rise of %3 m for %4 m/s) above the "
                                        "pipe's rating of %5 m: surge protection or a stronger pipe (a screen, not a "
                                        "transient simulation)")
                      .arg(routeHead(route.highestSurge.head), routeChainage(route.highestSurge.chainage), routeHead(route.surgeRise),
                           QString::number(std::round(route.velocity * 100) / 100, 'g', 15), routeHead(limit));
    return check(QT_TRANSLATE_NOOP("quorvel::RouteChecks", "surge when the pump trips"), route.highestSurge.head, limit,
                 holds ? CheckOutcome::Pass : CheckOutcome::Warning, message, requirement, texts);
}

DesignCheck surgeFallCheck(const RouteAnalysis &route, const RouteDuty &duty, RouteCheckTexts texts)
{
    const TranslatableText requirement = texts.requirement([&] { return translatable("quorvel::RouteChecks", "pressure less Joukowsky's fall above the vapour pressure"); });
    if (duty.gravity())
        return check(QT_TRANSLATE_NOOP("quorvel::RouteChecks", "pressure drop when the pump trips"), 0, 0, CheckOutcome::NotApplicable,
                     translatable("quorvel::RouteChecks", "no pump: a gravity supply"), requirement, texts);
    const double vapour = vapourPressureHead(route.lowestSurge.ground);
    const bool holds = route.lowestSurge.head > vapour;
    TranslatableText message;
    if (!holds)
        message = translatable("quorvel::RouteChecks", "pressure drop when the pump trips: %1 m at %2 m, below the vapour pressure of "
                                        "%3 m: the water column may part (a screen, not a transient simulation)")
                      .arg(routeHead(route.lowestSurge.head), routeChainage(route.lowestSurge.chainage), routeHead(vapour));
    return check(QT_TRANSLATE_NOOP("quorvel::RouteChecks", "pressure drop when the pump trips"), route.lowestSurge.head, vapour,
                 holds ? CheckOutcome::Pass : CheckOutcome::Warning, message, requirement, texts);
}

DesignCheck clearanceCheck(const RouteAnalysis &route, RouteCheckTexts texts)
{
    const double limit = RouteLimits::groundClearance;
    const TranslatableText requirement = texts.requirement([&] { return translatable("quorvel::RouteChecks", "at least %1 m above the ground everywhere").arg(routeHead(limit)); });
    TranslatableText message;
    if (!route.lowClearance.isEmpty()) {
        QStringList stretches;
        for (const RouteStretch &s : route.lowClearance)
            stretches << QStringLiteral("%1\u2013%2").arg(routeChainage(s.from), routeChainage(s.to));
        message = translatable("quorvel::RouteChecks", "grade line less than %1 m above the ground from %2 m: the pipe runs under "
                                        "vacuum and draws dirty water in")
                      .arg(routeHead(limit), stretches.join(QStringLiteral(", ")));
    }
    return check(QT_TRANSLATE_NOOP("quorvel::RouteChecks", "grade line above the ground"), route.lowestFlowing.head, limit,
                 route.lowClearance.isEmpty() ? CheckOutcome::Pass : CheckOutcome::Fail, message, requirement, texts);
}

// A count of fittings with where they go, a pass that says it.
template <typename Where>
DesignCheck fittingsCheck(const char *name, const QList<double> &at, Where where, const TranslatableText &requirement,
                          RouteCheckTexts texts)
{
    DesignCheck c = check(name, double(at.size()), 0, CheckOutcome::Pass, at.isEmpty() ? TranslatableText() : where(),
                          requirement, texts);
    c.unit.clear();
    return c;
}

// A value of the route against the typed one, within an allowed difference; the
// words are made only when they are kept.
template <typename Message, typename Requirement>
DesignCheck agreement(const char *name, double route, double typed, double allowed, Message message,
                      Requirement requirement, RouteCheckTexts texts)
{
    const bool holds = std::abs(route - typed) <= allowed;
    return check(name, route, typed, holds ? CheckOutcome::Pass : CheckOutcome::Warning,
                 holds ? TranslatableText() : message(), texts.requirement(requirement), texts);
}

} // namespace

QString routeHead(double metres)
{
    // One decimal, none when it is 0: what 'g' writes of a rounded value, without its
    // costly shortest-digits search.
    QString text = QString::number(std::round(metres * 10) / 10, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

QString routeChainage(double metres)
{
    return QString::number(std::round(metres), 'f', 0);
}

QList<DesignCheck> routeInputChecks(const QList<RoutePoint> &route, const DesignInputs &inputs, CheckTexts which)
{
    const RouteCheckTexts texts{which == CheckTexts::All};
    const double source = double(inputs.sourceElevation), storage = double(inputs.storageElevation);
    const double typedLength = double(inputs.pipelineLength);
    const double first = route.first().elevation, last = route.last().elevation;
    const double length = route.last().chainage - route.first().chainage;
    const auto tolerance = [] { return routeHead(RouteTolerance::elevation); };
    return {agreement(
                QT_TRANSLATE_NOOP("quorvel::RouteChecks", "route's source elevation"), first, source, RouteTolerance::elevation,
                [&] {
                    return translatable("quorvel::RouteChecks", "the route starts at %1 m, the water source elevation is "
                                                                "%2 m; the calculation keeps the typed elevation")
                        .arg(routeHead(first), routeHead(source));
                },
                [&] { return translatable("quorvel::RouteChecks", "within %1 m of the water source elevation").arg(tolerance()); },
                texts),
            agreement(
                QT_TRANSLATE_NOOP("quorvel::RouteChecks", "route's storage elevation"), last, storage, RouteTolerance::elevation,
                [&] {
                    return translatable("quorvel::RouteChecks", "the route ends at %1 m, the storage elevation is %2 m; the "
                                                                "calculation keeps the typed elevation")
                        .arg(routeHead(last), routeHead(storage));
                },
                [&] { return translatable("quorvel::RouteChecks", "within %1 m of the storage elevation").arg(tolerance()); },
                texts),
            agreement(
                QT_TRANSLATE_NOOP("quorvel::RouteChecks", "route's length"), length, typedLength,
                RouteTolerance::length * typedLength,
                [&] {
                    return translatable("quorvel::RouteChecks", "the route is %1 m long, the pipeline length is %2 m; the "
                                                                "calculation keeps the typed length")
                        .arg(routeChainage(length), routeHead(typedLength));
                },
                [&] {
                    return translatable("quorvel::RouteChecks", "within %1 % of the pipeline length")
                        .arg(QString::number(RouteTolerance::length * 100));
                },
                texts)};
}

QList<DesignCheck> routeChecks(const RouteAnalysis &route, const RouteDuty &duty, const std::optional<PipeRating> &rating,
                               CheckTexts which)
{
    const RouteCheckTexts texts{which == CheckTexts::All};
    QList<DesignCheck> checks;
    if (rating) {
        checks << ratingCheck(route, duty, *rating, texts) << surgeRiseCheck(route, duty, *rating, texts)
               << surgeFallCheck(route, duty, texts);
    } else {
        const TranslatableText none = translatable("quorvel::RouteChecks", "the pipe has no rating in the pipe ratings");
        for (const char *name : {QT_TRANSLATE_NOOP("quorvel::RouteChecks", "pressure rating"),
                                 QT_TRANSLATE_NOOP("quorvel::RouteChecks", "surge when the pump trips"),
                                 QT_TRANSLATE_NOOP("quorvel::RouteChecks", "pressure drop when the pump trips")})
            checks << check(name, 0, 0, CheckOutcome::NotApplicable, none, texts.all ? none : TranslatableText(), texts);
    }
    return checks + QList<DesignCheck>{clearanceCheck(route, texts),
            fittingsCheck(QT_TRANSLATE_NOOP("quorvel::RouteChecks", "air valves"), route.highPoints,
                          [&] {
                              return translatable("quorvel::RouteChecks", "air valves at the high points at %1 m")
                                  .arg(chainages(route.highPoints));
                          },
                          texts.requirement([] { return translatable("quorvel::RouteChecks", "one at each high point"); }), texts),
            fittingsCheck(QT_TRANSLATE_NOOP("quorvel::RouteChecks", "washouts"), route.lowPoints,
                          [&] {
                              return translatable("quorvel::RouteChecks", "washouts at the low points at %1 m")
                                  .arg(chainages(route.lowPoints));
                          },
                          texts.requirement([] { return translatable("quorvel::RouteChecks", "one at each low point"); }), texts)};
}

} // namespace quorvel

// Runs an EPANET network with the epanet-js engine and prints what the tests compare,
// as JSON: the engine's warnings, the tank's level and head, the pump, the pipeline and
// every junction at the start, and the water the pipeline carried into the tank over
// the run.
// Usage: node runepanet.mjs PREFIX NETWORK.inp [--engine 2.2] [--tank-level M]
// (PREFIX: where npm installed epanet-js; --engine: the EPANET version instead of
// epanet-js's newest; --tank-level: the tank's level at the start instead of the file's)
import { createRequire } from "module";
import fs from "fs";
import path from "path";

const [moduleDir, network, ...options] = process.argv.slice(2);
const option = (name) => { const i = options.indexOf(name); return i < 0 ? undefined : options[i + 1]; };
const require = createRequire(path.resolve(moduleDir) + "/");
const { Project, Workspace, LinkProperty, NodeProperty, NodeType, CountType, InitHydOption } = require("epanet-js");

const warnings = [];
console.warn = (...args) => warnings.push(args.join(" "));

const ws = new Workspace();
const version = option("--engine");
if (version) {
  // Node's fetch does not read files: the engine is given its WebAssembly itself.
  const engine = require(`epanet-js/engines/v${version}`);
  const wasm = fs.readFileSync(path.join(path.dirname(require.resolve(`epanet-js/engines/v${version}`)), "EpanetEngine.wasm"));
  await ws.loadModuleVersion(() => engine.default({ wasmBinary: wasm }));
} else {
  await ws.loadModule();
}
const model = new Project(ws);
ws.writeFile("net.inp", fs.readFileSync(network));
model.open("net.inp", "net.rpt", "net.out");

const link = (id) => { try { return model.getLinkIndex(id); } catch { return 0; } };
const pipeline = link("Pipeline");
const pump = link("Pump");
const tank = model.getNodeIndex("StorageTank");
// The pipeline is "Pipeline", along a route followed by "Pipeline2", "Pipeline3"...
const pipelinePipes = [];
for (let i = 1; i <= model.getCount(CountType.LinkCount); ++i) {
  if (/^Pipeline[0-9]*$/.test(model.getLinkId(i)))
    pipelinePipes.push(i);
}
const result = { engine: ws.version, warnings, tankLevel: 0, tankHead: 0, pumpFlow: null, pumpHead: null,
                 pipelineFlow: 0, pipelineHeadloss: 0, junctions: [], inflow: 0 };

const level = option("--tank-level");
if (level !== undefined)
  model.setNodeValue(tank, NodeProperty.TankLevel, Number(level)); // before the run: the initial level
model.openH();
model.initH(InitHydOption.SaveAndInit);
let step = 0;
do {
  const time = model.runH();
  const flow = model.getLinkValue(pipeline, LinkProperty.Flow); // L/s
  if (time === 0) {
    result.tankLevel = model.getNodeValue(tank, NodeProperty.Pressure); // a tank's pressure is its level
    result.tankHead = model.getNodeValue(tank, NodeProperty.Head);
    result.pipelineFlow = flow;
    result.pipelineHeadloss = pipelinePipes.reduce((sum, i) => sum + model.getLinkValue(i, LinkProperty.Headloss), 0);
    for (let i = 1; i <= model.getCount(CountType.NodeCount); ++i) {
      if (model.getNodeType(i) === NodeType.Junction)
        result.junctions.push({ id: model.getNodeId(i), elevation: model.getNodeValue(i, NodeProperty.Elevation),
                                head: model.getNodeValue(i, NodeProperty.Head),
                                pressure: model.getNodeValue(i, NodeProperty.Pressure) });
    }
    if (pump) {
      result.pumpFlow = model.getLinkValue(pump, LinkProperty.Flow);
      result.pumpHead = model.getLinkValue(pump, LinkProperty.Headloss); // a pump's head gain
    }
  }
  step = model.nextH();
  result.inflow += flow * step / 1000; // m3
} while (step > 0);
model.closeH();
model.close();
result.warnings = [...new Set(warnings)];
console.log(JSON.stringify(result));

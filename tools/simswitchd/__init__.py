"""The simulated KMR-6400 switch: net-snmp's snmpd as the SNMP engine and an AgentX subagent of ours
that serves the switch's MIB from seed files, with real row semantics and a log of every SET."""
